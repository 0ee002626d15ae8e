<?xml version="1.0" encoding="utf-8"?>
<mapData>
  <gridNum>5,12</gridNum>
  <gridSize>0,0</gridSize>
  <GridType>1_0=2:3_0=2:1_11=3:2_0=1:2_1=1:2_2=1:2_3=1:2_4=1:2_5=1:2_6=1:2_7=1:2_8=1:2_9=1:2_11=1</GridType>
  <sceneObject>0_2=1:0_4=1:0_6=1:0_8=1</sceneObject>
  <roadPath>1_0=1_11,1_10,1_9,1_8,1_7,1_6,1_5,1_4,1_3,1_2,1_1,1_0:3_0=1_11,1_10,2_10,3_10,3_9,3_8,3_7,3_6,3_5,3_4,3_3,3_2,3_1,3_0</roadPath>
  <backgroundImg>road_td_bg.png</backgroundImg>
</mapData>
